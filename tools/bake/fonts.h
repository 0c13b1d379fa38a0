// What the baker needs to know about the machine's fonts.
#pragma once

#include <string>

namespace bake {

/// The renderer would quietly put another font in place of a missing one.
bool isFontInstalled(const std::string& family);

/// How wide the text is in the kit's lettering, at font size 1.
double letteringWidth(const std::string& text);

}  // namespace bake
