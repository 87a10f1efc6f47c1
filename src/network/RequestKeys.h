// The body keys of the game-server requests, typed once: REQUEST_KEY(name) makes
// request::key::name, the text "name", usable as a field writer's template argument. A module may
// declare its own keys in its header the same way.
#pragma once

#define REQUEST_KEY(name)                        \
    namespace request::key {                     \
    inline constexpr char name[] = #name;        \
    }

REQUEST_KEY(user_id)
REQUEST_KEY(session)
REQUEST_KEY(area_no)
REQUEST_KEY(x_no)
REQUEST_KEY(y_no)
REQUEST_KEY(obj_no)
REQUEST_KEY(obj_dir)
REQUEST_KEY(obj_time)
REQUEST_KEY(product)
REQUEST_KEY(buy_type)
