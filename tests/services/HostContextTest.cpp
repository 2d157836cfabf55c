/*
 * Checks which registry root the command line leads to, and how fixed-size fields of the host's
 * context are read.
 */
#include "services/HostContext.h"

#include "platform/system/Gbk.h"

#include <gmock/gmock.h>

TEST(HostContext, TheFirstInstanceSwitchGivesTheRegistryRoot) {
    // A bare -N is passed over for a later one with digits, of which the first ten count.
    const std::pair<TStringList, const char*> cases[] = {
        {{}, "Varnholt\\Corvane2.0\\"},
        {{"-N"}, "Varnholt\\Corvane2.0\\"},
        {{"-n7"}, "Varnholt\\Corvane2.0\\客户端7\\"},
        {{"-x", "-N", "-N12345678901234", "-N2"}, "Varnholt\\Corvane2.0\\客户端1234567890\\"},
    };
    for (const auto& [arguments, root] : cases)
        EXPECT_EQ(RegistryRootOf(GetClientNoParam(arguments)), root);
}

TEST(HostContext, AFullNameDoesNotRunOnIntoThePassword) {
    TRHostContext context;
    // copy writes no terminator, so a name that fills its field is bounded only by the field's
    // size.
    ToGbk("一二三四五六7").copy(context.OpName, sizeof context.OpName);
    std::string("secret").copy(context.OpPassword, sizeof context.OpPassword);
    HostContext = &context;
    EXPECT_EQ(OperatorName(), "一二三四五六7");
    EXPECT_EQ(OperatorPassword(), "secret");
    HostContext = nullptr;
}
