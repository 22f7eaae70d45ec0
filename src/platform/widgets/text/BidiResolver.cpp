#include "platform/widgets/text/BidiResolver.h"

#include <fribidi.h>

#include <algorithm>
#include <type_traits>

static_assert(std::is_same_v<FriBidiCharType, uint32_t>);
static_assert(std::is_same_v<FriBidiBracketType, uint32_t>);
static_assert(sizeof(FriBidiLevel) == sizeof(int8_t));
static_assert(sizeof(FriBidiChar) == sizeof(char32_t));

namespace {

// Text without a single right-to-left character has nothing for the algorithm to do; most
// labels are such, and this skips FriBidi for them.
bool MayHoldRightToLeft(std::u32string_view text) {
    for (char32_t c : text) {
        if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0x200F && c <= 0x202E) ||
            (c >= 0x2066 && c <= 0x2069) || (c >= 0xFB1D && c <= 0xFEFC) ||
            (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool BidiResolver::Resolve(std::u32string_view paragraph, std::span<uint8_t> levels) {
    std::fill(levels.begin(), levels.end(), uint8_t{0});
    if (paragraph.empty() || !MayHoldRightToLeft(paragraph)) return false;
    const auto length = static_cast<FriBidiStrIndex>(paragraph.size());
    types.resize(paragraph.size());
    brackets.resize(paragraph.size());
    resolved.resize(paragraph.size());
    // char32_t and FriBidiChar are both 32-bit code points.
    const auto* chars = reinterpret_cast<const FriBidiChar*>(paragraph.data());
    fribidi_get_bidi_types(chars, length, types.data());
    fribidi_get_bracket_types(chars, length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;  // from the first strong character
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                            resolved.data()) == 0) {
        return false;
    }
    for (size_t i = 0; i < paragraph.size(); ++i) levels[i] = static_cast<uint8_t>(resolved[i]);
    return direction == FRIBIDI_PAR_RTL;
}

void BidiResolver::VisualOrder(std::span<const uint8_t> levels, std::vector<int>& order) {
    order.resize(levels.size());
    for (size_t i = 0; i < levels.size(); ++i) order[i] = static_cast<int>(i);
    if (levels.empty()) return;
    const auto length = static_cast<FriBidiStrIndex>(levels.size());
    // The runs are given as strong characters: FriBidi then only reverses them by level (L2) and
    // leaves their levels alone (it would reset a line's trailing white space, which the layout
    // has already left out).
    runTypes.assign(levels.size(), FRIBIDI_TYPE_LTR);
    runLevels.resize(levels.size());
    for (size_t i = 0; i < levels.size(); ++i) runLevels[i] = static_cast<int8_t>(levels[i]);
    static_assert(sizeof(FriBidiStrIndex) == sizeof(int));
    if (fribidi_reorder_line(0, runTypes.data(), length, 0, FRIBIDI_PAR_LTR, runLevels.data(),
                             nullptr, order.data()) == 0) {
        for (size_t i = 0; i < levels.size(); ++i) order[i] = static_cast<int>(i);
    }
}
