#pragma once

#include <string>

namespace assets {

// Writes the franchise board's drawn pictures under the resource root `root` (ending in "/"); false,
// with a message, when one cannot be written.
bool drawFranchiseBoardPictures(const std::string& root);

}  // namespace assets
