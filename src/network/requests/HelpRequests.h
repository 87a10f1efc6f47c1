// Help, part-timer, manito and staff requests: the rows of HelpRequests.def.
#pragma once

#include <string>

#include "engine/Node.h"
#include "game/object/FixedObject.h"
#include "network/RequestTemplate.h"

REQUEST_KEY(assign_id)
REQUEST_KEY(costume)
REQUEST_KEY(costume_time)
REQUEST_KEY(alba_msg)

#define REQUEST_ROWS_FILE "network/requests/HelpRequests.def"
#define REQUEST_ROWS_TABLE kHelpRequestRows
#include "network/requests/ExpandRows.h"
