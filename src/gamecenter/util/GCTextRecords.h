// Row records of the framework's two text databases, each with its columns said once.
#pragma once

#include <string>

#include "db/DataColumns.h"
#include "engine/Ref.h"

// Columns lists the column types in the order of the constructor's parameters and of the SELECT
// that fills the record: here no, then text. The three have to change together.
class GCTextData : public engine::Ref {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Text>;
    // The text is taken by value and moved into the member, so a temporary string is not copied
    // again.
    GCTextData(int no, std::string text) : no(no), text(std::move(text)) {}
    int no;
    std::string text;
};

class GCTermsData : public engine::Ref {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Text>;
    // no and type are both int, so swapping them in a query or a call would still compile and only
    // show as wrong data.
    GCTermsData(int no, int type, std::string text) : no(no), type(type), text(std::move(text)) {}
    int no;
    int type;  // 1: the first terms panel; anything else: the second
    std::string text;
};

class GCNetWorkErrorCodeData : public engine::Ref {
public:
    using Columns =
        dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int>;
    // All seven columns are int, so the compiler cannot notice a wrong order; keep the query,
    // Columns and this parameter list in step.
    GCNetWorkErrorCodeData(int no, int errorContent, int errorCode, int errorOkButtonMsg,
                           int errorCancelButtonMsg, int okButtonType, int cancelButtonType)
        : no(no),
          errorContent(errorContent),
          errorCode(errorCode),
          errorOkButtonMsg(errorOkButtonMsg),
          errorCancelButtonMsg(errorCancelButtonMsg),
          okButtonType(okButtonType),
          cancelButtonType(cancelButtonType) {}
    int no;
    int errorContent;  // netWorkErrorText numbers; below 1: none
    int errorCode;     // the server's result code
    int errorOkButtonMsg;
    int errorCancelButtonMsg;
    int okButtonType;
    int cancelButtonType;
};

// One step of an invite ladder.
class InviteStepData : public engine::Ref {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int>;
    // The order is no, name, target, then the reward as type, number and quantity, the same as in
    // the queries of both ladders.
    InviteStepData(int no, std::string name, int target_count, int reward_type, int reward_no, int reward_qty)
        : no(no),
          name(std::move(name)),
          target_count(target_count),
          reward_type(reward_type),
          reward_no(reward_no),
          reward_qty(reward_qty) {}
    int no;
    std::string name;
    int target_count;
    int reward_type;
    int reward_no;
    int reward_qty;
};

// Adds nothing to the step but a type of its own, so rows of the two ladders cannot be mixed up in
// maps or getters; Columns and the constructor are inherited.
class RidivInviteData : public InviteStepData {
public:
    using InviteStepData::InviteStepData;
};

class SocialInviteData : public InviteStepData {
public:
    using InviteStepData::InviteStepData;
};

// One prize of a gift box; a value type.
class LotteryDBData : public engine::Ref {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Int>;
    LotteryDBData(int reward_type, int reward_no, int reward_qty)
        : reward_type(reward_type), reward_no(reward_no), reward_qty(reward_qty) {}
    // The base is built fresh rather than copied, so the copy starts with its own reference count
    // and not that of the source.
    LotteryDBData(const LotteryDBData& o)
        : engine::Ref(), reward_type(o.reward_type), reward_no(o.reward_no), reward_qty(o.reward_qty) {}
    // Copies the three values only. The base is left alone, because the target's reference count
    // belongs to the target and not to its contents.
    LotteryDBData& operator=(const LotteryDBData& o) {
        reward_type = o.reward_type;
        reward_no = o.reward_no;
        reward_qty = o.reward_qty;
        return *this;
    }
    int reward_type;
    int reward_no;
    int reward_qty;
};
