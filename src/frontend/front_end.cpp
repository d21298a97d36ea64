#include "frontend/front_end.h"

namespace orch {

// The intro and launcher join with the front-end work.
int RunFrontEnd() { return 0; }

}  // namespace orch
