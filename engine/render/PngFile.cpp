/*
 * Moves pictures between Image and PNG files through SDL_image. Saving wraps the image's own bytes
 * in a surface and encodes them into the descriptor that PlainFile::replace supplies; loading
 * converts whatever was decoded to RGBA and copies it out. Both release their surfaces before
 * returning and report failures through the optional error string.
 */
#include "engine/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/PlainFile.h"
#include "engine/core/Quote.h"

namespace duel {

namespace {
bool fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}
}  // namespace

bool savePng(const Image& image, const std::string& path, std::string* error) {
  if (path.empty()) return fail(error, "no file name given for the PNG");
  // The byte count must match exactly, since SDL will read the buffer by width and height alone.
  // The cast makes the product std::size_t rather than int.
  if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
    return fail(error, "nothing to write to " + quote(path) + ": the picture is empty");
  // The surface borrows the pixels without copying, so the image must outlive it; freeing the
  // surface leaves them alone.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                      image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return fail(error, std::string("cannot prepare the PNG: ") + SDL_GetError());
  std::string why;
  bool ok = PlainFile::replace(
      path,
      [s](int fd, std::string& writeWhy) {
        // Closing the stream closes its descriptor, so it gets a duplicate and fd stays open for
        // the caller.
        FILE* f = fdopen(dup(fd), "wb");
        SDL_RWops* rw = f ? SDL_RWFromFP(f, SDL_TRUE) : nullptr;
        if (!rw) {
          if (f) std::fclose(f);
          writeWhy = f ? SDL_GetError() : std::strerror(errno);
          return false;
        }
        // The 0 keeps rw open, so that the result of closing it can be checked separately.
        bool saved = IMG_SavePNG_RW(s, rw, 0) == 0;
        if (!saved) writeWhy = SDL_GetError();
        // Closing flushes the last bytes: a full disk may only show here.
        if (SDL_RWclose(rw) != 0 && saved) {
          saved = false;
          writeWhy = SDL_GetError();
        }
        return saved;
      },
      why);
  SDL_FreeSurface(s);
  return ok || fail(error, quote(path) + " " + why);
}

std::optional<Image> loadPng(const std::string& path, std::string* error) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    fail(error, "cannot read " + quote(path) + ": " + IMG_GetError());
    return std::nullopt;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    fail(error, "cannot read " + quote(path) + ": " + SDL_GetError());
    return std::nullopt;
  }
  Image img(rgba->w, rgba->h);
  if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
  const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
  std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
  // Copied row by row because a surface's pitch may be larger than width · 4.
  for (int y = 0; y < rgba->h; ++y)
    std::copy(src + static_cast<std::size_t>(y) * rgba->pitch, src + static_cast<std::size_t>(y) * rgba->pitch + row,
              img.rgba.begin() + static_cast<std::ptrdiff_t>(y * row));
  if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return img;
}

}  // namespace duel
