/*
 * Looks up the module's entry at the first Open and keeps it for later ones; a lookup that throws
 * is tried again by the next call.
 */
#include "platform/engine/video/backend/movie_decoder.h"

#include "base/module.h"

namespace OrvanEngine {
namespace {

using Entry = decltype(&SkirmishOpenMovie);

Entry LoadEntry() {
  return reinterpret_cast<Entry>(
      base::OpenModuleEntry("skirmish-movies.so", "SkirmishOpenMovie", "Movies are unavailable"));
}

}  // namespace

std::unique_ptr<MovieDecoder> MovieDecoder::Open(const MovieSource& source) {
  static const Entry open = LoadEntry();
  return std::unique_ptr<MovieDecoder>(open(source));
}

}  // namespace OrvanEngine
