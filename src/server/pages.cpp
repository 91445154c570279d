/*
 * Holds the privacy and terms pages as string literals built into the program, which GameServer
 * serves at /policy.html and /terms.html. The views point to static storage, so they stay valid
 * for the whole run.
 */
#include "server/pages.h"

namespace hemline::server {

// The text makes statements about behaviour, such as tokens kept only as hashes and likes and
// comments going with a deleted post. A change to what the server stores has to be matched here.
std::string_view PolicyPage() {
  return R"html(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Hemline: privacy</title></head>
<body>
<h1>Privacy</h1>
<p>The social feed of this build of Hemline is served by a small server that runs on a computer
you or someone you know controls: inside the game itself, or as the program hemline-server.</p>
<p>It keeps, in one database file on that computer: each player's id, name, avatar and level; who
follows whom; posts with their text and the look data the picture is drawn from; likes, comments
and reports. Login tokens are kept only as hashes. Nothing is sent anywhere else, and nothing is
used for advertising or analytics.</p>
<p>Anyone who can use the computer can read or delete that file. Deleting a post removes it with
its likes and comments; a report is kept with the id of the post it was about.</p>
</body></html>
)html";
}

// Tells players about login by id alone, the point GameServer::Start also logs for a host that is
// not loopback. A change to the login affects both texts.
std::string_view TermsPage() {
  return R"html(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Hemline: terms</title></head>
<body>
<h1>Terms of use</h1>
<p>This server is for friends playing together. A player logs in with their player id alone,
without a password, so anyone who knows an id can act as that player. Use it only on your own
computer or a network whose people you trust, never open to the internet.</p>
<p>Be kind in what you post and comment. Whoever runs the server looks after its data and may
remove anything from it.</p>
<p>The server is provided as it is, with no promise that data will be kept.</p>
</body></html>
)html";
}

}  // namespace hemline::server
