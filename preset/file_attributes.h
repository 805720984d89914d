#pragma once
// Giving a new file the attributes of the file it replaces: owner, group, access control list,
// extended attributes (security labels, file managers' tags) and permission bits.

#include <sys/stat.h>

namespace quorvane {

// What of the old file's attributes the new one could not be given.
struct AttributeLoss {
    bool owner = false;       // its owner or group (not root, another user's file)
    bool accessList = false;  // its access control list
    bool label = false;       // a security label (security.*)
    int modeError = 0;        // errno when the permission bits could not be set
};

// Gives the new file open at `to` (created private, not yet written) the owner, group,
// extended attributes, access control list and permission bits of the file open at `from`,
// whose status is `old`, as `cp --preserve=all` copies them. Extended attributes the medium or
// our privileges cannot hold are left out; the loss says which of them mattered. Where the
// system has no extended attributes only owner, group and bits are copied.
AttributeLoss GiveAttributesOf(int from, const struct stat& old, int to);

}  // namespace quorvane
