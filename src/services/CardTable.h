#pragma once
// The description cards of the runners and the boards, as the runners page shows them. The
// facts on a card (name, home town, height and weight; a board's model, length, width and
// weight) are the game's and the same in every language, so they are kept here once; each
// language gives only how it writes them (CardLabels) and the runners' hobbies.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

// How one language writes the cards. Each label carries its own colon and spacing
// ("Name: ", "Nom : ", "名前：").
struct CardLabels {
    std::string name;
    std::string from;
    std::string height;
    std::string weight;
    std::string hobby;
    std::string model;
    std::string length;
    std::string width;
    std::string boardWeight;
    std::string metres;     // written after a length, with its space: " m"
    std::string kilograms;  // written after a weight: " kg"
    char decimalMark = '.';
};

class CardTable {
public:
    static constexpr size_t runnerCount = 7;
    static constexpr size_t boardCount = 10;

    // One card a runner, in runner order, each ending with the hobby given for it.
    static std::vector<std::string> RunnerCards(
        const CardLabels& labels, const std::array<std::string, runnerCount>& hobbies);
    // One card a board, in board order.
    static std::vector<std::string> BoardCards(const CardLabels& labels);
};
