// The body keys of the game-server requests, typed once: REQUEST_KEY(name) makes
// request::key::name, the text "name", usable as a field writer's template argument. A module may
// declare its own keys in its header the same way.
#pragma once

#define REQUEST_KEY(name)                 \
    namespace request::key {              \
    inline constexpr char name[] = #name; \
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
// Keys of more than one module.
REQUEST_KEY(count)
REQUEST_KEY(order_no)
REQUEST_KEY(payment)
REQUEST_KEY(payment_data)
REQUEST_KEY(payment_sign)
REQUEST_KEY(quest_no)
REQUEST_KEY(main_no)
REQUEST_KEY(sub_no)
REQUEST_KEY(buddy_id)
REQUEST_KEY(event_no)
REQUEST_KEY(type)
REQUEST_KEY(cost_no)
REQUEST_KEY(charge_no)
REQUEST_KEY(point)
REQUEST_KEY(page_no)
