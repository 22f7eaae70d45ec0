/*
 * Hands out one process-wide atlas, constructed on the first call.
 */
#include "platform/widgets/text/GlyphAtlas.h"

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas shared;
    return shared;
}
