// The most rows the game takes in each list of the before-login, game-login and visit replies. A
// reply with a list past its bound is refused whole, as an unreadable reply is: applying it would
// hold the game for minutes or take all its memory, and no real reply comes near a bound.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <string>

namespace replybound {

enum Reply : unsigned {
    BeforeLogin = 1u << 0,
    GameLogin = 1u << 1,
    Visit = 1u << 2,
};

// Rows of a list the reply kind does not bound.
constexpr std::size_t kUnbounded = static_cast<std::size_t>(-1);

// The bound of list `key` in `replyValue`, a reply of kind `reply`, read from the data tables where
// it comes from them (a store's pieces from the reply's stores); kUnbounded for a list that kind
// does not bound.
std::size_t boundOf(Reply reply, const std::string& key, const Json::Value& replyValue);
// Empty when every list of the reply is within its bound; otherwise names the first one past it.
std::string check(Reply reply, const Json::Value& replyValue);

}  // namespace replybound
