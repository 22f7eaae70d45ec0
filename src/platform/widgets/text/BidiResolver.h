#pragma once
// The Unicode bidirectional algorithm, through FriBidi: embedding levels for the characters of a
// paragraph (even: left to right, odd: right to left), with the paragraph's direction taken from
// its first strong character, and the visual order of a line's runs from their levels (FriBidi's
// line reordering).
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class BidiResolver {
public:
    // Writes one level per character of `paragraph` into `levels` and answers whether the
    // paragraph runs right to left. Left to right, all levels 0, if FriBidi fails.
    bool Resolve(std::u32string_view paragraph, std::span<uint8_t> levels);
    // The visual order, left to right, of runs given in logical order with these levels:
    // order[k] is the logical index of the run shown k-th (rule L2). Logical order if FriBidi
    // fails.
    void VisualOrder(std::span<const uint8_t> levels, std::vector<int>& order);

private:
    std::vector<uint32_t> types;     // FriBidiCharType
    std::vector<uint32_t> brackets;  // FriBidiBracketType
    std::vector<int8_t> resolved;    // FriBidiLevel
    std::vector<uint32_t> runTypes;  // FriBidiCharType, for VisualOrder
    std::vector<int8_t> runLevels;   // FriBidiLevel: FriBidi rewrites the levels it is given
};
