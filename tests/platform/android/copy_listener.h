/*
 * A script component that keeps, in order of arrival, the progress, success and error messages
 * that a file copy sends it.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene/script_component.h"

namespace client {

class CopyListener : public OrvanEngine::ScriptComponent {
 public:
  std::vector<std::string> heard;

  void AndroidReadFileProgress(const std::string& progress) { heard.push_back(progress); }
  void AndroidReadFileSuccess() { heard.push_back("success"); }
  void AndroidReadFileError() { heard.push_back("error"); }
};

}  // namespace client
