#include "engine/ArticleProcessor.h"
