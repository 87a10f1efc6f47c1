#include "test/DemoServerRoutes.h"

namespace demoserver {

const Routes kGameRoutes = {nullptr, 0};

}  // namespace demoserver
