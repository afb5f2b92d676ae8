; Starting sounds: an effect goes to effect slots by its placement and
; priority, a song to the music slots from slot 0, replacing what they held.

; BC = the effect's id; 0 frees every effect track.
  org $41B8
driver_start_effect:
  ld a, b
  or c
  jp z, free_effect_tracks
  call load_sound
  ld a, (w_sound_placement)
  bit 7, a
  jr nz, .free_slots
; Track k to slot placement + k, unless a track of higher priority plays there.
  cp 4
  jp nc, sound_exit
  ld b, a
  ld a, 4
  sub b
  ld (w_sound_loop_count), a
  ld hl, w_sound_tracks
  ld de, TRACK_RECORD_SIZE
  inc b
.slot_address:
  dec b
  jr z, .first_slot
  add hl, de
  jr .slot_address
.first_slot:
  ld a, l
  ld (w_sound_track_ptr), a
  ld a, h
  ld (w_sound_track_ptr + 1), a
.fixed_slot:
  current_track_to_hl
  call slot_kept
  jr c, .drop
  call place_track
  jr .placed
.drop:
  call skip_track
.placed:
  jp z, sound_exit
  call next_track
  jr nz, .fixed_slot
  jp sound_exit
; First the free slots, then those of lower or equal priority.
.free_slots:
  xor a
  ld (w_sound_arg_e), a
  call walk_effect_group
  ld a, 1
  ld (w_sound_arg_d), a
.free_pass:
  current_track_to_hl
  bit TRACK_ACTIVE, (hl)
  jr nz, .next_free
  call place_track
  jp z, sound_exit
  ld a, (w_sound_arg_d)
  ld hl, w_sound_arg_e
  or (hl)
  ld (hl), a
.next_free:
  ld hl, w_sound_arg_d
  sla (hl)
  call next_track
  jr nz, .free_pass
  call walk_effect_group
  ld a, 1
  ld (w_sound_arg_d), a
.won_pass:
  ld a, (w_sound_arg_e)
  ld hl, w_sound_arg_d
  and (hl)
  jr nz, .next_won
  current_track_to_hl
  ld de, TRACK_PRIORITY
  add hl, de
  ld a, (w_sound_priority)
  cp (hl)
  jr c, .next_won
  call place_track
  jp z, sound_exit
.next_won:
  ld hl, w_sound_arg_d
  sla (hl)
  call next_track
  jr nz, .won_pass
  jp sound_exit

; Carry set when the record at HL plays a track of higher priority than the
; sound being started.
slot_kept:
  bit TRACK_ACTIVE, (hl)
  scf
  ccf
  ret z
  ld de, TRACK_PRIORITY
  add hl, de
  ld a, (w_sound_priority)
  cp (hl)
  ret

; BC = the song's id; 0 pauses the music. The id is kept, and the fade ended,
; before it is checked.
  org $427F
driver_start_music:
  ld a, b
  or c
  jp z, driver_pause_music
  ld hl, w_sound_music_id
  ld (hl), c
  inc hl
  ld (hl), b
  xor a
  ld (w_sound_fade), a
  ld (w_sound_music_paused), a
  call load_sound
  call walk_music_group
.place:
  call place_track
  jr z, .free_rest
  call next_track
  jr nz, .place
  jp sound_exit
.free_rest:
  call next_track
  jp z, sound_exit
  current_track_to_hl
  ld (hl), 0
  jr .free_rest

; Ends the entry when BC is the current song and a music track was active at
; the last frame update; goes to OTHER_SONG when BC is another song.
unless_current_song_plays macro other_song
  ld hl, w_sound_music_id
  ld a, (hl+)
  cp c
  jr nz, other_song
  ld a, (hl)
  cp b
  jr nz, other_song
  ld a, (w_sound_status)
  and $F0
  jp nz, sound_exit
  endm

; Starts the song unless it is the current one and plays.
  org $42B8
driver_start_new_music:
  unless_current_song_plays driver_start_music
  jr driver_start_music

; Starts the song, or resumes it when it is the current one and paused.
  org $42CE
driver_play_music:
  unless_current_song_plays driver_start_music
  jr driver_resume_music

; The paused music plays on: the slots that were placed or running are
; active again.
  org $42E4
driver_resume_music:
  xor a
  ld (w_sound_music_paused), a
  call walk_music_group
.slot:
  current_track_to_hl
  ld a, (hl)
  and $60
  jr z, .next
  set TRACK_ACTIVE, (hl)
.next:
  call next_track
  jr nz, .slot
  jp sound_exit
