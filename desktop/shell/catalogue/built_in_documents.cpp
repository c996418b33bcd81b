/*
 * Returns views of the catalogue index and the model catalogue document embedded in the program's
 * binary.
 */
#include "shell/catalogue/built_in_documents.h"

#include "platform/embedded_data.h"

OV_DECLARE_EMBEDDED(catalogue_index)
OV_DECLARE_EMBEDDED(model_catalogue)

namespace ov::shell {

std::string_view built_in_catalogue_index() {
    return OV_EMBEDDED_VIEW(catalogue_index);
}

std::string_view built_in_model_document() {
    return OV_EMBEDDED_VIEW(model_catalogue);
}

}  // namespace ov::shell
