/*
 * Copies the icons, audio sources and clips held by this component into static fields of
 * AllLanguages and Modules, so their readers need no reference to the component. Reflect exposes
 * the same members by name to a field visitor. The clips go through one shared table, ForEachClip,
 * which serves both steps. Start also sets the frame pacing.
 */
#include "track/ListResourcesGame.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/FramePacing.h"
#include "services/AllLanguages.h"
#include "state/Modules.h"

// Each row gives a clip's field name, its member here and the Modules field it goes to. Reflect
// uses the first two and Start the last two, so a clip added here is both reflected and published,
// while one left out gets neither.
template <class Visit>
void ListResourcesGame::ForEachClip(Visit visit) {
    visit("audioBackgrond", audioBackgrond, Modules::audioBackgrond);
    visit("audioRoadBonus", audioRoadBonus, Modules::audioRoadBonus);
    visit("audioButton", audioButton, Modules::audioButton);
    visit("audioTapPlay", audioTapPlay, Modules::audioTapPlay);
    visit("audioOpenBox", audioOpenBox, Modules::audioOpenBox);
    visit("audioSwipeMove", audioSwipeMove, Modules::audioSwipeMove);
    visit("audioSwipeUp", audioSwipeUp, Modules::audioSwipeUp);
    visit("audioSwipeDown", audioSwipeDown, Modules::audioSwipeDown);
    visit("audioUpSkis", audioUpSkis, Modules::audioUpSkis);
    visit("audioCollider", audioCollider, Modules::audioCollider);
    visit("audioColliderDie", audioColliderDie, Modules::audioColliderDie);
    visit("audioSurprise", audioSurprise, Modules::audioSurprise);
    visit("audioShowMessage", audioShowMessage, Modules::audioShowMessage);
    visit("audioRocket", audioRocket, Modules::audioRocket);
    visit("audioCable", audioCable, Modules::audioCable);
    visit("audioTrapoline", audioTrapoline, Modules::audioTrapoline);
    visit("audioBrokenGlass", audioBrokenGlass, Modules::audioBrokenGlass);
    visit("audioParReborn", audioParReborn, Modules::audioParReborn);
    visit("audioParColSkis", audioParColSkis, Modules::audioParColSkis);
    visit("audioBonusText", audioBonusText, Modules::audioBonusText);
    visit("audioEatBonusBox", audioEatBonusBox, Modules::audioEatBonusBox);
    visit("audioPoStart", audioPoStart, Modules::audioPoStart);
    visit("audioPoNear", audioPoNear, Modules::audioPoNear);
    visit("audioPoFar", audioPoFar, Modules::audioPoFar);
}

void ListResourcesGame::Reflect(FieldVisitor& v) {
    v.Field("listIconLang", listIconLang);
    v.Field("listIconItem", listIconItem);
    v.Field("listIconBonus", listIconBonus);
    v.Field("iconHeadStart", iconHeadStart);
    v.Field("iconScoreBooster", iconScoreBooster);
    v.Field("iconAvatarNull", iconAvatarNull);
    v.Field("textWaitAMoment", textWaitAMoment);
    v.Field("audioSource", audioSource);
    // The shared field is ignored here, so visiting the fields leaves Modules untouched.
    ForEachClip([&v](const char* name, AudioClipRef& clip, AudioClipRef&) { v.Field(name, clip); });
}

void ListResourcesGame::Start() {
    AllLanguages::listIconLang = listIconLang;
    Modules::listIconItem = listIconItem;
    Modules::listIconBonus = listIconBonus;
    Modules::iconHeadStart = iconHeadStart;
    Modules::iconScoreBooster = iconScoreBooster;
    Modules::iconAvatarNull = iconAvatarNull;
    Modules::audioSource = audioSource;
    // Clips are assigned without a check, so one left unset here still replaces what Modules held.
    ForEachClip([](const char*, AudioClipRef& clip, AudioClipRef& shared) { shared = clip; });
    // The loading text takes its words when the interface toolkit draws labels.
    FramePacing& pacing = GetWorld().Services().Get<FramePacing>();
    // The two settings belong together: the pace is to come from this target rather than from the
    // display's refresh.
    pacing.targetFrameRate = 60;
    pacing.vsync = false;
}
