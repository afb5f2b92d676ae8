; Bank 19: songs 0x100-0x115.

  bank $19
songs_of_bank_19:
  song_phrases
  org SONG_HEADERS
  song_headers16 0
  song_headers4 16
  song_header 20
  song_header 21
