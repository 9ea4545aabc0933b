#pragma once

// A property every input must keep. Each fuzzer defines its own fail(what, detail), which says
// what broke and aborts so that libFuzzer keeps the input; the detail is worked out only then.
#define EXPECT(holds, what, detail) \
    do { \
        if (!(holds)) \
            fail(what, detail); \
    } while (false)
