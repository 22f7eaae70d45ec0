/*
 * Defines the pointer interface's virtual destructor outside the header.
 */
#include "platform/widgets/PointerHandler.h"

PointerHandler::~PointerHandler() = default;
