#include "test/DemoServerRoutes.h"

namespace demoserver {

const Routes kLoginRoutes = {nullptr, 0};

}  // namespace demoserver
