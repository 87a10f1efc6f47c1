#include "test/DemoServerRoutes.h"

namespace demoserver {

const Routes kFranchiseRoutes = {nullptr, 0};

}  // namespace demoserver
