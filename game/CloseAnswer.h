// The player's answer to the question asked before the window closes on a game in progress.
#pragma once

enum class TCloseAnswer { Yes, No, Cancel };
