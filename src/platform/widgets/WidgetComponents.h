#pragma once
// Registers the interface toolkit's components by name, for content files and the console.
namespace WidgetComponents {

void Register();

}  // namespace WidgetComponents
