#pragma once
#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace duel {

// Writes an image as a PNG file: a new one, or in place of the regular file
// at `path` (never a link, device or FIFO there; see PlainFile::replace). On
// failure returns false and, when asked, says why in `error`; an existing
// file at `path` is then left as it was.
bool savePng(const Image& image, const std::string& path, std::string* error = nullptr);
// Reads a PNG file back (our own screenshots), as RGBA with row 0 at the top.
std::optional<Image> loadPng(const std::string& path, std::string* error = nullptr);

}  // namespace duel
