/*
 * Keeps the parameter and layer lists it is given and finds entries by name with a linear search,
 * where the first match wins.
 */
#include "platform/anim/AnimatorController.h"

AnimatorController::AnimatorController(std::string controllerName,
                                       std::vector<AnimatorParameter> parameterList,
                                       std::vector<AnimatorLayer> layerList)
    : Asset(std::move(controllerName)),
      parameters(std::move(parameterList)),
      layers(std::move(layerList)) {}

int AnimatorController::FindParameter(std::string_view parameter) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == parameter) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindState(int layer, std::string_view state) const {
    // A layer out of range gives -1 as well, so one test covers both a bad layer and an unknown
    // state.
    if (layer < 0 || static_cast<size_t>(layer) >= layers.size()) return -1;
    const auto& states = layers[layer].states;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == state) return static_cast<int>(i);
    }
    return -1;
}
