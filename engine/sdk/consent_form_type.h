#pragma once

#include <string_view>

namespace eng {

// Which consent form the publisher's remote configuration asks the game to show: none, the full form,
// or the form without the paid ad-free choice.
enum class ConsentFormType : int { NONE = 0, ANY = 1, NO_PURCHASE = 2 };

// "NONE", "ANY", "NO_PURCHASE".
std::string_view ConsentFormTypeName(ConsentFormType type);

}  // namespace eng
