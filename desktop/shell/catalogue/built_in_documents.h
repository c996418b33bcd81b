#pragma once
// The catalogue documents compiled into the program from data/.
#include <string_view>

namespace ov::shell {

std::string_view built_in_catalogue_index();
std::string_view built_in_model_document();

}  // namespace ov::shell
