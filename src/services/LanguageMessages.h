#pragma once
// The game's messages by name ("menuTapToPlay"), so that interface files can name the text a
// label shows and tests can walk every message of every language.
#include <span>
#include <string>
#include <string_view>

#include "services/LanguageTexts.h"

struct LanguageMessage {
    std::string_view name;
    std::string LanguageTexts::*text;
};

namespace LanguageMessages {

// Every single-text message, in declaration order.
std::span<const LanguageMessage> All();
// The message of that name, or nullptr.
const LanguageMessage* Find(std::string_view name);

}  // namespace LanguageMessages
