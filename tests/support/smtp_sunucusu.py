#!/usr/bin/env python3
"""A small SMTP server for the error-mail tests: STARTTLS, AUTH PLAIN/LOGIN, one mailbox.

Prints the port it listens on (127.0.0.1) as the first line; every message it accepts is
written to --out as <n>.json with the envelope, whether TLS was on and the login used.
"""
import argparse, base64, json, os, socket, ssl, sys, threading

p = argparse.ArgumentParser()
p.add_argument('--port', type=int, default=0)
p.add_argument('--cert'); p.add_argument('--key')
p.add_argument('--out', required=True)
p.add_argument('--user', default=''); p.add_argument('--password', default='')
p.add_argument('--no-starttls', action='store_true')
a = p.parse_args()
os.makedirs(a.out, exist_ok=True)
counter = [0]
lock = threading.Lock()


def serve(conn):
    f = conn.makefile('rb')
    tls = False
    user = None
    env = {'from': None, 'rcpt': []}

    def send(line):
        conn.sendall((line + '\r\n').encode())

    def readline():
        line = f.readline()
        if not line:
            raise EOFError
        return line.decode('latin-1').rstrip('\r\n')

    send('220 127.0.0.1 ESMTP test')
    try:
        while True:
            line = readline()
            cmd = line.split(' ', 1)[0].upper()
            arg = line[len(cmd):].strip()
            if cmd in ('EHLO', 'HELO'):
                caps = ['127.0.0.1']
                if not tls and not a.no_starttls:
                    caps.append('STARTTLS')
                if tls or a.no_starttls:
                    caps.append('AUTH PLAIN LOGIN')
                for c in caps[:-1]:
                    send('250-' + c)
                send('250 ' + caps[-1])
            elif cmd == 'STARTTLS' and not tls and not a.no_starttls:
                send('220 go ahead')
                ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
                ctx.load_cert_chain(a.cert, a.key)
                conn = ctx.wrap_socket(conn, server_side=True)
                f = conn.makefile('rb')
                tls = True
            elif cmd == 'AUTH':
                parts = arg.split()
                if parts[0].upper() == 'PLAIN':
                    data = parts[1] if len(parts) > 1 else None
                    if data is None:
                        send('334 ')
                        data = readline()
                    _, u, pw = base64.b64decode(data).decode().split('\0')
                else:
                    send('334 VXNlcm5hbWU6')
                    u = base64.b64decode(readline()).decode()
                    send('334 UGFzc3dvcmQ6')
                    pw = base64.b64decode(readline()).decode()
                if u == a.user and pw == a.password:
                    user = u
                    send('235 ok')
                else:
                    send('535 authentication failed')
            elif cmd == 'MAIL':
                if a.user and user is None:
                    send('530 authentication required')
                    continue
                env = {'from': arg, 'rcpt': []}
                send('250 ok')
            elif cmd == 'RCPT':
                env['rcpt'].append(arg)
                send('250 ok')
            elif cmd == 'DATA':
                send('354 end with .')
                body = []
                while True:
                    l = readline()
                    if l == '.':
                        break
                    body.append(l[1:] if l.startswith('..') else l)
                with lock:
                    counter[0] += 1
                    n = counter[0]
                rec = dict(env, tls=tls, user=user, data='\r\n'.join(body))
                tmp = os.path.join(a.out, '%d.tmp' % n)
                with open(tmp, 'w') as out:
                    json.dump(rec, out)
                os.rename(tmp, os.path.join(a.out, '%d.json' % n))
                send('250 queued')
            elif cmd == 'QUIT':
                send('221 bye')
                break
            elif cmd in ('RSET', 'NOOP'):
                send('250 ok')
            else:
                send('502 not implemented')
    except (EOFError, ConnectionError, ssl.SSLError):
        pass
    finally:
        conn.close()


s = socket.socket()
s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind(('127.0.0.1', a.port))
s.listen(5)
print(s.getsockname()[1], flush=True)
while True:
    c, _ = s.accept()
    threading.Thread(target=serve, args=(c,), daemon=True).start()
