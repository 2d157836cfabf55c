#pragma once

// The call objects. Each serves one call, and waits for the reply of its own function.

#include "services/server/Request.h"

inline constexpr int SqlQueryFunction = 6900;
inline constexpr int SqlStatementFunction = 6901;

/// What every call object has.
class TServerCall {
public:
    TPack Request;
    /// The last argument of the put, and the argument of every get.
    int SendArg;
    int Timeout;
    TReply Reply;

protected:
    TServerCall(int sendArg, int timeout) : SendArg(sendArg), Timeout(timeout) {}
};

/// A call of any function, whose `Request` the caller fills. It keeps a failure and never raises.
class TFuncBase : public TServerCall {
public:
    static constexpr int UnderWay = -2;

    TFuncBase() : TServerCall(20, 60) {}

    /// A destination below 1 means the host's FuncDestNo.
    bool Execute(int destination = 0) { return Run(destination, ":"); }

    std::string ErrorText;
    /// 0 after success, -1 when no reply came, above 0 the server's error.
    int ErrorNo = 0;
    int FuncNo = SqlQueryFunction;

protected:
    /// `joint` stands between function number and message in the ErrorText.
    bool Run(int destination, std::string_view joint);
    bool Fail(std::string_view joint, const Exception& failure);
};

/// A query that lifts the connection's row limit unless it sets one itself.
class TFunc6900 : public TFuncBase {
public:
    void BuildRequest();
    bool Execute();

    std::string SqlText;
};

/// What the calls of the system messages raise; for the rest Execute returns the error code.
enum class TCallMode : char {
    RaiseAll = '0',
    RaiseTransportFailure = '1',
    RaiseNothing = '2',
};

/// A call of a system-message function. Its texts are cut to the widths that the server takes.
class TMessageCall : public TServerCall {
public:
    virtual ~TMessageCall() = default;

    /// Takes operator, password, station and menu id from the host's record.
    void SetOperator();
    virtual void BuildRequest() = 0;
    /// 0, the server's error, or -1 when no reply came.
    int Execute();

    TCallMode Mode = TCallMode::RaiseTransportFailure;
    int l_op_code = 0;
    std::string vc_op_password;
    int l_station_no = 0;
    int l_menu_id = 0;
    int l_action_in = 0;

protected:
    explicit TMessageCall(int funcNo) : TServerCall(60, 120), FFuncNo(funcNo) {}
    /// The fields with which both functions begin.
    ::Request Head() const;

private:
    int FFuncNo;
};

/// Sets the status of a system message.
class TFunc5209 : public TMessageCall {
public:
    TFunc5209() : TMessageCall(5209) {}
    void BuildRequest() override;

    int l_date = 0;
    int l_msg_serial_no = 0;
    int l_subscribe_op = 0;
    char c_msg_status = '\0';
};

/// Queries the system messages. An id list that is too long for its field raises, in any mode.
class TFunc6843 : public TMessageCall {
public:
    TFunc6843() : TMessageCall(6843) {}
    void BuildRequest() override;

    int l_begin_date = 0;
    int l_end_date = 0;
    std::string vc_msg_id;
    std::string vc_msg_level;
    std::string vc_operator_id;
    std::string vc_branch_id;
    std::string vc_project_id;
    std::string vc_workgroup_id;
    std::string vc_exchange_type;
    std::string vc_stock_code;
};
