#pragma once

#include <string>

#include <GLES3/gl3.h>

namespace OrvanEngine::gl {

/// The programs that the driver has linked, kept in the data folder as its own binaries, so that a
/// later start compiles and links none of them again.
///
/// A binary is found by the driver's name and version and by the whole text of both stages, which
/// it holds and which must be the same, byte for byte; so a kept binary is only ever the program
/// that those texts make. One that the driver refuses is made from its texts again, and replaces
/// the one kept. Without a data folder nothing is kept.
class ProgramStore {
 public:
  /// Loads the binary of those texts into the program, which has no stages yet. False when there is
  /// none, or the driver refuses it: the program is then to be compiled and linked as usual.
  static bool Load(GLuint program, const std::string& vertex, const std::string& fragment);

  /// Call it before linking the program, so that the driver keeps its binary.
  static void Prepare(GLuint program);

  /// Keeps the binary of a program that has just linked. A failure to write costs only the time.
  static void Keep(GLuint program, const std::string& vertex, const std::string& fragment);

  /// Makes a program of the next binary kept for this driver that this run has neither loaded nor
  /// kept, oldest first: a start draws its programs in the order in which an earlier run first kept
  /// them. The store keeps it for TakePrepared, and owns it until then. 0 when none is left.
  static GLuint PrepareNextUnused();

  /// The program that PrepareNextUnused made of those texts, which the caller now owns; 0 when it
  /// made none.
  static GLuint TakePrepared(const std::string& vertex, const std::string& fragment);

  /// Deletes the prepared programs that nothing took. For when the context goes.
  static void ForgetPrepared();
};

}  // namespace OrvanEngine::gl
