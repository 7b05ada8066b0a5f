#include "base/TextUtil.h"
#include "text/WordToken.h"
