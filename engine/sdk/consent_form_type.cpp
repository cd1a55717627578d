/*
 * Turns a consent form type into text; a value outside the enum also gives "NONE".
 */
#include "engine/sdk/consent_form_type.h"

namespace eng {

std::string_view ConsentFormTypeName(ConsentFormType type) {
    switch (type) {
        case ConsentFormType::ANY: return "ANY";
        case ConsentFormType::NO_PURCHASE: return "NO_PURCHASE";
        case ConsentFormType::NONE: break;
    }
    return "NONE";
}

}  // namespace eng
