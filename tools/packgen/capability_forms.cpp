/*
 * Checks a packgen capability declaration against its question templates and derives the forms
 * that test it. build_capability_forms requires two templates, checks each against the declared
 * input order, then lists four generated questions plus the declared extra ones, each with its
 * expected outcome. Every SOLVED question gets its stated inputs, from stated_inputs or read from
 * its text by read_stated_inputs, which check_stated then checks, along with its question checks.
 * Errors are gathered through ErrorSink, prefixed with file and key, instead of stopping the
 * build; the structured example comes from the first form's inputs and is compared with the
 * declared one.
 */
#include "capability_forms.h"

#include <string_view>

#include "check_budget.h"
#include "engine/answer.h"
#include "question_text.h"
#include "stated_value.h"
#include "structured_example.h"

namespace packgen {
namespace {

// Holds references only, so it must not outlive the declaration and the error list.
struct ErrorSink {
    const CapabilityDecl& cap;
    std::vector<std::string>& errors;
    void operator()(const std::string& message) const {
        errors.push_back(cap.file + ": " + cap.key + ": " + message);
    }
};

// The template must state every required input, and may state optional ones, in declaration
// order, each statement "symbol = value".
void check_template_order(const CapabilityDecl& cap, const QuestionText& t, std::string_view q,
                          const ErrorSink& error) {
    // `next` is the first input not yet matched; each statement is searched for from there,
    // passing optional inputs but stopping at a required one.
    std::size_t next = 0;
    for (const Statement& s : t.statements) {
        std::size_t found = next;
        // E.g. inputs a (required), b (optional), c (required): statements "a, c" match at 0 and
        // 2, while "c" alone stops at a and reports that 'a' is wanted.
        while (found < cap.inputs.size() && cap.inputs[found].symbol != s.name) {
            if (cap.inputs[found].required) break;
            ++found;
        }
        if (found == cap.inputs.size() || cap.inputs[found].symbol != s.name) {
            error("the template \"" + std::string(q) + "\" states '" + s.name +
                  "' where the declaration order wants " +
                  (next < cap.inputs.size() ? "'" + cap.inputs[next].symbol + "'" : "no more"));
            return;
        }
        next = found + 1;
    }
    // After the statements, any required input still unmatched is reported; only the first problem
    // of a template is reported.
    for (; next < cap.inputs.size(); ++next)
        if (cap.inputs[next].required) {
            error("the template \"" + std::string(q) + "\" does not state " +
                  cap.inputs[next].symbol);
            return;
        }
}

void check_stated(const CapabilityDecl& cap, const KindTable& kinds, std::string_view q,
                  const StatedInputs& inputs, const ErrorSink& error) {
    // Unlike read_stated_inputs, this goes on after each problem, so one form can report several.
    for (const auto& [symbol, value] : inputs) {
        const InputDecl* input = cap.input(symbol);
        if (input == nullptr) {
            error("\"" + std::string(q) + "\" states '" + symbol + "', which is not an input");
            continue;
        }
        ov::Checked<ov::TypedInput> read = engine_reading(*input, kinds, value);
        if (!read)
            error("\"" + std::string(q) + "\": the engine cannot read " + symbol + " = '" +
                  value.text + "': " + read.message());
    }
    for (const InputDecl& input : cap.inputs) {
        if (!input.required) continue;
        bool stated = false;
        for (const auto& [symbol, value] : inputs) stated = stated || symbol == input.symbol;
        if (!stated)
            error("\"" + std::string(q) + "\" does not state the required " + input.symbol);
    }
}

}  // namespace

ov::Checked<StatedInputs> read_stated_inputs(const CapabilityDecl& cap, const KindTable& kinds,
                                             std::string_view question) {
    StatedInputs inputs;
    QuestionText parsed = read_question(question);
    // A question with no statement has nothing to read.
    if (parsed.statements.empty()) return ov::Failure{"no statement \"symbol = value\" to read"};
    for (const Statement& s : parsed.statements) {
        const InputDecl* input = cap.input(s.name);
        if (input == nullptr) return ov::Failure{"'" + s.name + "' is not an input"};
        OV_TRY(value, derive_stated_value(*input, kinds, s.value));
        // The duplicate check follows the value's derivation, so a repeated symbol with an
        // unreadable value reports the value's failure.
        for (const auto& [symbol, v] : inputs)
            if (symbol == s.name) return ov::Failure{"'" + s.name + "' is stated twice"};
        inputs.emplace_back(s.name, value);
    }
    return inputs;
}

CapabilityForms build_capability_forms(const CapabilityDecl& cap, const KindTable& kinds,
                                       std::vector<std::string>& errors) {
    ErrorSink error{cap, errors};
    CapabilityForms out;
    // Anything other than two templates yields empty forms and a single error.
    if (cap.templates.size() != 2) {
        error("needs exactly two templates, has " + std::to_string(cap.templates.size()));
        return out;
    }
    const std::string& first = cap.templates[0];
    QuestionText first_parsed = read_question(first);
    for (const std::string& t : cap.templates) {
        QuestionText parsed = read_question(t);
        // A template without a heading or statements stops the build.
        if (parsed.heading.empty() || parsed.statements.empty()) {
            error("the template \"" + t + "\" is not \"Heading: symbol = value, ...\"");
            return out;
        }
        check_template_order(cap, parsed, t, error);
    }
    if (first_parsed.statements.size() < 1) return out;

    // The third question is the first template without its first statement, expected to need
    // input; the fourth adds the unknown symbol zz, expected to be unrecognized.
    std::vector<std::string> rest;
    for (std::size_t i = 1; i < first_parsed.statements.size(); ++i)
        rest.push_back(first_parsed.statements[i].text);
    out.questions = {cap.templates[0], cap.templates[1], join_question(first_parsed.heading, rest),
                     first + ", zz = 1"};
    // Kept index for index with out.questions.
    std::vector<std::string_view> outcomes = {ov::kSolved, ov::kSolved, ov::kNeedsInput,
                                              ov::kUnrecognizedFormat};
    for (const ExtraQuestion& extra : cap.extra_questions) {
        // An extra question with another outcome is reported but still added.
        if (extra.outcome != ov::kSolved && extra.outcome != ov::kInvalidInput)
            error("the extra question \"" + extra.q + "\" has the outcome '" + extra.outcome +
                  "' (SOLVED or INVALID_INPUT)");
        out.questions.push_back(extra.q);
        outcomes.push_back(extra.outcome);
    }
    // Every matching pair is reported, so three copies of a question give three errors.
    for (std::size_t i = 0; i < out.questions.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (out.questions[i] == out.questions[j])
                error("the question \"" + out.questions[i] + "\" occurs twice");
    // Each stated_inputs entry must name a listed question whose expected outcome is SOLVED.
    for (const auto& [q, inputs] : cap.stated_inputs) {
        bool solved_question = false;
        for (std::size_t i = 0; i < out.questions.size(); ++i)
            solved_question =
                solved_question || (out.questions[i] == q && outcomes[i] == ov::kSolved);
        if (!solved_question)
            error("stated_inputs names \"" + q + "\", which is not a SOLVED question of it");
    }

    for (std::size_t i = 0; i < out.questions.size(); ++i) {
        // Forms that are not SOLVED keep an empty key, inputs and checks.
        Form form{out.questions[i], std::string(outcomes[i]), {}, {}, {}};
        if (form.outcome == ov::kSolved) {
            form.key = cap.key;
            // Declared inputs take precedence over reading the question's text, yet are still
            // checked below.
            auto given = cap.stated_inputs.find(form.q);
            if (given != cap.stated_inputs.end()) {
                form.inputs = given->second;
            } else {
                ov::Checked<StatedInputs> reading = read_stated_inputs(cap, kinds, form.q);
                if (reading)
                    form.inputs = std::move(reading).value();
                else
                    error("\"" + form.q + "\": " + reading.message() +
                          " (give its inputs in stated_inputs)");
            }
            check_stated(cap, kinds, form.q, form.inputs, error);
            ov::Checked<std::vector<QuestionCheck>> checks =
                question_checks(cap, kinds, form.q, form.inputs);
            if (!checks) {
                error(checks.message());
            } else {
                form.checks = std::move(checks).value();
                limit_checks(form.checks, kFormCheckLimit);
            }
            // A check that moves its number less than the question reader can tell teaches it
            // nothing.
            for (const QuestionCheck& check : form.checks)
                if (!(check.relative_change > check.tolerance))
                    error("\"" + check.q + "\": the check changes " + check.changed +
                          " too little for the question reader to tell");
        }
        out.forms.push_back(std::move(form));
    }

    // out.forms[0] is the first template's form, always SOLVED; its inputs are empty when they
    // could not be read.
    ov::Checked<std::string> example = derive_structured_example(cap, kinds, out.forms[0].inputs);
    if (!example) {
        error("structured example: " + example.message());
    } else if (*example != cap.structured_example) {
        error("the structured example \"" + cap.structured_example +
              "\" differs from the one the first template gives: \"" + *example + "\"");
    }
    // The derived example is kept even when it differs from the declared one.
    if (example) out.structured_example = std::move(example).value();
    return out;
}

}  // namespace packgen
