; Bank 1A: songs 0x116-0x131.

  bank $1A
songs_of_bank_1a:
  song_phrases
  org SONG_HEADERS
  song_headers16 0
  song_headers4 16
  song_headers4 20
  song_headers4 24
