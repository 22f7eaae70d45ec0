/*
 * Joins two constant tables of facts with one language's labels into cards of several lines, one
 * string per runner or board. Number puts in the language's decimal mark, Metres and Kilograms add
 * the unit, and the two card builders place each result behind its label.
 */
#include "services/CardTable.h"

#include <string_view>

namespace {

// Sizes are written with a decimal point here and in the language's own mark on the cards.
struct RunnerFacts {
    std::string_view name;
    std::string_view from;
    std::string_view heightMetres;
    std::string_view weightKilograms;
};

struct BoardFacts {
    std::string_view model;
    std::string_view lengthMetres;
    std::string_view widthMetres;
    std::string_view weightKilograms;
};

// Row order is card order, and row i is paired with hobbies[i], so moving a runner means moving
// its hobby in every language.
constexpr std::array<RunnerFacts, CardTable::runnerCount> runners = {{
    {"Dashel", "Brixhaven", "1.74", "66"},
    {"Viziz", "Lumaport", "1.68", "58"},
    {"Bramble", "Old Kestra", "1.81", "74"},
    {"Tikka", "Vanto City", "1.62", "52"},
    {"Juno Brix", "Solbridge", "1.77", "70"},
    {"Ozzi Volt", "Marrowby", "1.85", "81"},
    {"Mimsy Lark", "Quillgate", "1.59", "47"},
}};

constexpr std::array<BoardFacts, CardTable::boardCount> boards = {{
    {"Curbstone C1", "1.05", "0.30", "3.2"},
    {"Zododuza ZI", "1.12", "0.33", "3.6"},
    {"Tramline T7", "1.20", "0.31", "4.1"},
    {"Rooftop Glide", "1.08", "0.34", "3.4"},
    {"Neon Ripper", "1.15", "0.29", "3.0"},
    {"Metro Dash MX", "1.25", "0.35", "4.5"},
    {"Alley Cat 9", "0.98", "0.28", "2.7"},
    {"Skyline Drift", "1.18", "0.32", "3.8"},
    {"Crosswalk Zebra", "1.10", "0.36", "3.9"},
    {"Boulevard Bolt", "1.30", "0.33", "4.8"},
}};

// Changes a copy, as the facts are shared by all languages. With a comma as the mark, "1.74"
// becomes "1,74", while "66" has no point and stays as it is.
std::string Number(std::string_view written, const CardLabels& labels) {
    std::string number(written);
    for (char& c : number) {
        if (c == '.') c = labels.decimalMark;
    }
    return number;
}

std::string Metres(std::string_view written, const CardLabels& labels) {
    return Number(written, labels) + labels.metres;
}

std::string Kilograms(std::string_view written, const CardLabels& labels) {
    return Number(written, labels) + labels.kilograms;
}

}  // namespace

std::vector<std::string> CardTable::RunnerCards(
    const CardLabels& labels, const std::array<std::string, runnerCount>& hobbies) {
    std::vector<std::string> cards;
    for (size_t i = 0; i < runners.size(); ++i) {
        const RunnerFacts& runner = runners[i];
        // The facts are string views, turned into std::string here so that + can join them. No
        // line break follows the hobby, so the card ends with it.
        cards.push_back(
            labels.name + std::string(runner.name) + "\n" + labels.from + std::string(runner.from) +
            "\n" + labels.height + Metres(runner.heightMetres, labels) + "\n" + labels.weight +
            Kilograms(runner.weightKilograms, labels) + "\n" + labels.hobby + hobbies[i]);
    }
    return cards;
}

std::vector<std::string> CardTable::BoardCards(const CardLabels& labels) {
    std::vector<std::string> cards;
    for (const BoardFacts& board : boards) {
        // Boards use their own weight label, boardWeight, so a language can word it differently
        // from a runner's weight.
        cards.push_back(labels.model + std::string(board.model) + "\n" + labels.length +
                        Metres(board.lengthMetres, labels) + "\n" + labels.width +
                        Metres(board.widthMetres, labels) + "\n" + labels.boardWeight +
                        Kilograms(board.weightKilograms, labels));
    }
    return cards;
}
