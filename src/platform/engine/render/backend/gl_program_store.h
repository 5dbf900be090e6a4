#pragma once

#include <chrono>
#include <optional>
#include <string>

#include <GLES3/gl3.h>

#include "base/function_ref.h"
#include "platform/engine/render/backend/gl_first_draw.h"

namespace OrvanEngine::gl {

/// Where a program is kept, and how the run that kept it last first drew it.
struct ProgramRecord {
  std::string path;  ///< Empty when it is not kept.
  std::optional<FirstDraw> first_draw;
};

/// The programs that the driver has linked, kept in the data folder as its own binaries, so that a
/// later start compiles and links none of them again; with each, how it was first drawn.
///
/// A binary is found by the driver's name and version and by the whole text of both stages, which
/// it holds and which must be the same, byte for byte; so a kept binary is only ever the program
/// that those texts make. One that the driver refuses is made from its texts again, and replaces
/// the one kept. Without a data folder nothing is kept.
class ProgramStore {
 public:
  /// Loads the binary of those texts into the program, which has no stages yet. False when there is
  /// none, or the driver refuses it: the program is then to be compiled and linked as usual.
  static bool Load(GLuint program, const std::string& vertex, const std::string& fragment,
                   ProgramRecord& record);

  /// Call it before linking the program, so that the driver keeps its binary.
  static void Prepare(GLuint program);

  /// Keeps the binary of a program that has just linked. A failure to write costs only the time.
  static void Keep(GLuint program, const std::string& vertex, const std::string& fragment,
                   ProgramRecord& record);

  /// Keeps how the program was first drawn, with its binary, unless that is what the file holds.
  static void KeepFirstDraw(ProgramRecord& record, const FirstDraw& draw);

  struct Unused {
    GLuint program = 0;  ///< 0 when none is offered.
    DrawSetting setting;
    bool any_left = false;  ///< Whether others, that did not fit, are left to offer.
  };

  /// Makes a program of the next binary kept for this driver that this run has neither loaded nor
  /// kept, and whose first draw in an earlier run `fits`, by the time that the draw took; oldest
  /// file first. A file is written again when a run first draws its program otherwise than it
  /// says, so that a start meets its programs in about the order in which it draws them. The store
  /// keeps the program for TakePrepared, and owns it until then.
  static Unused PrepareNextUnused(base::FunctionRef<bool(std::chrono::microseconds)> fits);

  /// The program that PrepareNextUnused made of those texts, which the caller now owns; 0 when it
  /// made none.
  static GLuint TakePrepared(const std::string& vertex, const std::string& fragment,
                             ProgramRecord& record);

  /// Deletes the prepared programs that nothing took. For when the context goes.
  static void ForgetPrepared();
};

}  // namespace OrvanEngine::gl
