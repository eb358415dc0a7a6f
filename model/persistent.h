// Base of the model's data classes: a virtual destructor and a virtual copy operation.
#pragma once

#include <string>

class TPersistent {
public:
    virtual ~TPersistent() = default;
    // Copies Source into this object. The base knows no way to copy anything and fails with
    // "Cannot assign a <source class or nil> to a <target class>".
    virtual void Assign(const TPersistent* Source);
    virtual std::string ClassName() const { return "TPersistent"; }

protected:
    TPersistent() = default;
    TPersistent(const TPersistent&) = default;
    TPersistent& operator=(const TPersistent&) = default;
};
