// The demo server's social side beyond its route table: the image server's pictures, kept as the
// picture upload ("set_photo.php") stored them.
#pragma once

#include <string>

namespace demoserver {

// The picture at `path` under the image server ("PS/<name>" small, "PB/<name>" big, the name the
// MD5 of the user id); false when none was uploaded under that name.
bool pictureAt(const std::string& path, std::string* bytes);

// The demo players of the social lists: the demo buddy and the players after it, each with the
// same level on its profile, in the lists and in the rankings.
std::string demoUserId(int n);
std::string demoNickname(int n);
int demoLevel(int n);

// The player's one name on every reply: the one its last profile edit stored, else the one chosen
// at the sign-up, else the demo player's.
std::string playerNickname();

}  // namespace demoserver
