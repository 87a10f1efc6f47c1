// One entry of one of the player's six inventories: how many things of one data number are owned,
// untimed (end time 0) or until one end time. Units are owned by the inventory managers.
#pragma once

#include <cstdint>
#include <string>

class InvenUnit {
public:
    InvenUnit() = default;
    // Units are destroyed through InvenUnit pointers by their managers.
    virtual ~InvenUnit() = default;

    // Sets number, end time and count and forms the id "%d:%ld" once; it cannot fail.
    virtual bool init(int no, long endTime, int num);
    virtual int getNo() const { return _no; }
    // Replaces the number; the id keeps the text formed by init.
    virtual void setNo(int no) { _no = no; }
    virtual int getNum() const { return _num; }
    virtual void setNum(int num) { _num = num; }

    const std::string& getId() const { return _id; }
    int64_t getEndTime() const { return _endTime; }

private:
    std::string _id;
    int _no = 0;
    int64_t _endTime = 0;
    int _num = 0;
};

class InvenBackground : public InvenUnit {
public:
    static InvenBackground* create(int no, long endTime, int num);
};

// Number 0 is the default employee.
class InvenEmployee : public InvenUnit {
public:
    static InvenEmployee* create(int no, long endTime, int num);
};

class InvenItem : public InvenUnit {
public:
    static InvenItem* create(int no, long endTime, int num);
};

// Materials are always untimed.
class InvenMaterial : public InvenUnit {
public:
    static InvenMaterial* create(int no, int num);
};

class InvenObject : public InvenUnit {
public:
    static InvenObject* create(int no, long endTime, int num);
};

// Numbered by the reward number of the package product.
class InvenPackage : public InvenUnit {
public:
    static InvenPackage* create(int no, long endTime, int num);
};
