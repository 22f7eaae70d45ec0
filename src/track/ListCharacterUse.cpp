/*
 * Assigns both lists of models to Modules in Start, replacing what it held, and asks the world to
 * keep the owning object between scenes.
 */
#include "track/ListCharacterUse.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/World.h"
#include "state/Modules.h"

void ListCharacterUse::Reflect(FieldVisitor& v) {
    v.Field("listHeroUse", listHeroUse);
    v.Field("listSkisUse", listSkisUse);
}

void ListCharacterUse::Awake() {
    GetWorld().DontDestroyOnLoad(GetGameObject());
}

void ListCharacterUse::Start() {
    Modules::listHeroUse = listHeroUse;
    Modules::listSkisUse = listSkisUse;
}
