#pragma once
// One request of ov-cli, from its line to its reply line. A fatal stop or an allocation failure
// inside it ends that request only: it is answered with the INTERNAL_ERROR answer, and the driver
// goes on with the next line.
#include <new>
#include <string>
#include <utility>

#include "engine/answer.h"
#include "lib/fatal.h"

// `fallback` gives the reply of a request that stopped; by default the INTERNAL_ERROR answer.
template <class Work, class Fallback>
std::string reply_within_request(Work&& work, Fallback&& fallback) {
    try {
        return std::forward<Work>(work)();
    } catch (const ov::FatalStop&) {
    } catch (const std::bad_alloc&) {
    }
    return std::forward<Fallback>(fallback)();
}

template <class Work>
std::string reply_within_request(Work&& work) {
    return reply_within_request(std::forward<Work>(work),
                                [] { return ov::answer_to_json(ov::internal_error_answer()); });
}

// The same for work that appends its reply to `out`: on a failure, what it appended is taken back
// and the INTERNAL_ERROR answer stands in its place.
template <class Work>
void append_within_request(std::string& out, Work&& work) {
    const std::size_t mark = out.size();
    try {
        std::forward<Work>(work)();
        return;
    } catch (const ov::FatalStop&) {
    } catch (const std::bad_alloc&) {
    }
    out.resize(mark);
    ov::append_answer_json(out, ov::internal_error_answer());
}
