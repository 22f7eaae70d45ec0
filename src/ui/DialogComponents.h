#pragma once
// The components of the dialogs around a run, registered by name for content and the console.
namespace DialogComponents {

void Register();

}  // namespace DialogComponents
