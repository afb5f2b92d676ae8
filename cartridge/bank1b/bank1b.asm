; Bank 1B: songs 0x132-0x136; the last three are silent.

  bank $1B
  song_header_of_silence
songs_of_bank_1b:
  song_phrases
  org SONG_HEADERS
  song_header 0
  song_header 1
