#pragma once

// Process-wide flags of the start-up and the login.

// The user is logged in. Set by the login window only on result 0; cleared on every failure,
// on closing the login window and when the database connection is lost.
extern bool GirisOnay;
// The password typed at login was the installation's default password: the password change
// window must be shown in mandatory mode before the work starts.
extern bool SifreDegissin;
