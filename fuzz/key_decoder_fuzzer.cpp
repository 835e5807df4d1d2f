#include "harness/fuzz_target.h"

VK_FUZZ_TARGET(vk::fuzz::RunKeyDecoder)
