/*
 * Polls the save store for a problem and, once one is reported, shows a panel for a limited time.
 * A hit in CheckSaves ends the polling and queues HideNotice.
 */
#include "ui/NoticeSaveProblem.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/store/PlayerPrefs.h"

void NoticeSaveProblem::Reflect(FieldVisitor& v) {
    v.Field("box", box);
    v.Field("showSeconds", showSeconds, {0, 600});
    v.Field("checkSeconds", checkSeconds, {0.1, 600});
}

void NoticeSaveProblem::DeclareMethods(MethodTable<NoticeSaveProblem>& table) {
    table.Add("CheckSaves", &NoticeSaveProblem::CheckSaves);
    table.Add("HideNotice", &NoticeSaveProblem::HideNotice);
}

void NoticeSaveProblem::Start() {
    HideNotice();
    // A hit here leaves HideNotice pending, which the IsInvoking test below takes as the sign that
    // polling need not begin.
    CheckSaves();
    // A write can fail at any moment of the session (a full disk), so it keeps looking.
    if (!IsInvoking("HideNotice")) InvokeRepeating("CheckSaves", checkSeconds, checkSeconds);
}

void NoticeSaveProblem::CheckSaves() {
    if (!GetWorld().Services().Get<PlayerPrefs>().TakeSaveProblemNotice()) return;
    CancelInvoke("CheckSaves");
    if (box) box->SetActive(true);
    Invoke("HideNotice", showSeconds);
}

void NoticeSaveProblem::HideNotice() {
    if (box) box->SetActive(false);
}
