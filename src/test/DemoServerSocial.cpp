#include "test/DemoServerRoutes.h"

namespace demoserver {

const Routes kSocialRoutes = {nullptr, 0};

}  // namespace demoserver
