; Bank 1B: songs 0x132-0x136; 0x134 and 0x136 are silent, 0x135 is game
; state 6's tune.

  bank $1B
  song_header_of_silence
songs_of_bank_1b:
  song_phrases
  org SONG_HEADERS
  song_header 0
  song_header 1
  include "ode_to_joy.asm"
